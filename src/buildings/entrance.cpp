/*
 * Maps a kind of building to a freshly made scene, using one switch with a createScene call per
 * kind. Callers receive a shared_ptr to the base Scene, so they don't need the headers of the
 * concrete scenes, which are gathered here. No state is kept between calls, and a kind without a
 * case ends in an exception.
 */
#include "buildings/entrance.h"

#include "buildings/airport_scene.h"
#include "buildings/bank_scene.h"
#include "buildings/car_dealer_scene.h"
#include "buildings/casino_scene.h"
#include "buildings/counter_feit_scene.h"
#include "buildings/credit_scene.h"
#include "buildings/department_store_scene.h"
#include "buildings/hotel_scene.h"
#include "buildings/playground_scene.h"
#include "buildings/police_station_scene.h"
#include "buildings/port_scene.h"
#include "buildings/pub_scene.h"
#include "buildings/shop_scene.h"
#include "buildings/townhall_scene.h"
#include "buildings/train_station_scene.h"
#include "buildings/underground_scene.h"
#include "buildings/villa_scene.h"
#include "buildings/weapon_dealer_scene.h"

#include <stdexcept>

namespace korvash {

std::shared_ptr<Scene> createBuildingScene(BuildingKind kind)
{
    // Without a default label, compilers that check switches over enums can warn when a newly
    // added kind has no case here.
    switch (kind) {
    case BuildingKind::CarDealer: return createScene<CarDealerScene>();
    case BuildingKind::WeaponDealer: return createScene<WeaponDealerScene>();
    case BuildingKind::Pub: return createScene<PubScene>();
    case BuildingKind::Hotel: return createScene<HotelScene>();
    case BuildingKind::Bank: return createScene<BankScene>();
    case BuildingKind::Counterfeiter: return createScene<CounterFeitScene>();
    case BuildingKind::Underground: return createScene<UndergroundScene>();
    case BuildingKind::PoliceStation: return createScene<PoliceStationScene>();
    case BuildingKind::TrainStation: return createScene<TrainStationScene>();
    case BuildingKind::Casino: return createScene<CasinoScene>();
    case BuildingKind::Playground: return createScene<PlaygroundScene>();
    // Some kinds differ in name from their scene: Supermarket gives ShopScene, Harbour PortScene
    // and LoanShark CreditScene.
    case BuildingKind::Supermarket: return createScene<ShopScene>();
    case BuildingKind::Harbour: return createScene<PortScene>();
    case BuildingKind::LoanShark: return createScene<CreditScene>();
    case BuildingKind::DepartmentStore: return createScene<DepartmentStoreScene>();
    case BuildingKind::Villa: return createScene<VillaScene>();
    case BuildingKind::TownHall: return createScene<TownhallScene>();
    case BuildingKind::Airport: return createScene<AirportScene>();
    }
    // Reached for a value that matches no case, for example an integer cast to BuildingKind. The
    // caller gets an exception, never a null scene from this point.
    throw std::invalid_argument("no such kind of building");
}

} // namespace korvash
