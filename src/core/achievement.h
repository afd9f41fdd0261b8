// The deeds that the online game service rewards.
#pragma once

namespace korvash {

/// One to a line: cmake/Settings.cmake reads this list to give each its identifier.
enum class Achievement {
    // The course of a game
    SetUpGames, // counts the games set up
    WinGame,    // become boss of the underworld
    WinBattle,
    WinBattles, // counts the battles won
    Escape,     // outlast the pursuers in the maze
    Escapes,    // counts those escapes

    // Offences that several buildings share
    StealCarAtDealer,
    StealCarAtVilla,
    BlackmailCarDealer,
    BlackmailBankChief,
    BlackmailChiefConstable,
    BlackmailCasinoOwner,
    BlackmailStoreOwner,   // of a department store
    BlackmailFactoryOwner, // in his villa
    BlackmailMayor,
    PickpocketInUnderground,
    PickpocketAtStation,
    PickpocketAtPlayground,
    PickpocketAtHarbour,
    BurgleVilla,           // steal electronic devices there
    BurgleDepartmentStore, // likewise
    KidnapAtPlayground,
    KidnapAtVilla,

    // Dealers and the training camp
    BuyCar,
    BuyMachineGun,
    TrainIntelligence,
    TrainBrutality,
    TrainStayingPower,

    // Pubs
    SellCarRadios,
    SellDevices,
    SellChild,
    HireGangster,
    FullGang, // hire the tenth member
    HonestJob,
    CompleteContract,

    // Hotels, the police and the counterfeiter
    RentRoom,
    RobHotel,
    FreePrisoner,
    BribeChiefConstable,
    BuyCounterfeitMoney,
    BuyPassport,

    // Banks and railways
    RaidBank,
    OpenSafe,
    RideUnderground,
    RideTrain,
    RobMailTrain,

    // The town hall, shops and the harbour
    RobPayOffice,
    KidnapStateVisitor,
    RobTill, // of a supermarket
    CollectProtectionMoney,
    Beg,
    StealContainers,
    RobMoneyTransport,

    // Loan sharks, casinos and the airport
    BorrowMoney,
    BuyLoanOffice,
    WinBlackJack,
    WinPoker,
    WinRoulette,
    HolidayFlight,
    SmuggleSuitcase,
};

} // namespace korvash
