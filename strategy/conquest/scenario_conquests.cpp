/*
 * Lists, by scenario and conqueror, the nations whose conquest a later scenario's opening BRP base
 * already counts. France, Britain and Italy use fixed code sets, Germany has entries only in the
 * 1942 and 1944 scenarios, and any other conqueror gets 0.
 */
#include "strategy/conquest/scenario_conquests.h"

#include "model/state/codes.h"
#include "model/state/game_state.h"
#include "model/state/number_lists.h"

namespace {

bool british_conquest(int nation) {
  switch (scenario) {
    case SCENARIO_1942: return nation >= 30 && nation <= 34;
    case SCENARIO_1944: return (nation >= 28 && nation <= 34) || one_of(nation, {37, 38});
    default: return one_of(nation, {30, 31, 32, 34});
  }
}

bool german_conquest(int nation) {
  switch (scenario) {
    case SCENARIO_1942: return one_of(nation, {1, 7, 9, 11, 13, 14, 15, 20, 21, 39});
    case SCENARIO_1944: return one_of(nation, {1, 6, 7, 9, 11, 13, 14, 15, 20, 21, 35, 39});
    default: return false;
  }
}

}  // namespace

int conquest_in_scenario_base(int nation, int conqueror) {
  switch (conqueror) {
    case NATION_FRANCE: return one_of(nation, {28, 33, 37, 38});
    case NATION_BRITAIN: return british_conquest(nation);
    case NATION_GERMANY: return german_conquest(nation);
    // Italy's two conquests count in every scenario except 1944.
    case NATION_ITALY: return scenario != SCENARIO_1944 && one_of(nation, {29, 35});
    default: return 0;
  }
}
