// The end of normal combat on the 1939 map, played by a person pressing
// Done in the attack step with nothing to attack: a war declared this turn
// that no attack has confirmed is pointed out before he is asked whether he
// is done, and once he is, the declaration is cancelled as the phase ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "strategy/diplomacy/nation_names.h"
#include "tests/operations/poland_play_fixture.h"
#include "tests/support/person_at_map.h"
#include "tests/support/program_run.h"

namespace {

constexpr int DENMARK = 9;

class normal_combat_end_play : public poland_play_test {
 protected:
  void SetUp() override {
    poland_play_test::SetUp();
    read_nation_names();
    nation_table[NATION_GERMANY].option_east = nation_table[NATION_GERMANY].option_west = OPTION_OFFENSIVE;
  }
  // From the end of ground movement to the attacks, with no mission flown.
  void enter_attacks() {
    end_ground_movement();
    replay();
    keys("dydd");  // no missions; no defensive air, nothing to intercept
    replay();
    ASSERT_EQ(current_sub_mode, SUB_COMBAT_ATTACK);
  }
};

// Germany declared war on Denmark this turn and holds none of it. Each Done
// warns that the declaration will be revoked; No to leaving goes back to
// the attacks with the war standing, Yes ends the phase and cancels it.
TEST_F(normal_combat_end_play, AnUnconfirmedDeclarationIsNotedAndRevokedAsCombatEnds) {
  ASSERT_NO_FATAL_FAILURE(enter_attacks());
  confirm_polish_war();
  put_at_war(NATION_GERMANY, DENMARK);
  nation_table[NATION_GERMANY].relation[DENMARK] |= REL_DECLARED;
  const std::string note = "Note: The German DoW vs Denmark will be revoked unless German forces attack Danish forces";
  const std::string leave = "Do you wish to exit Normal Combat Resolution?";
  const std::string cancelled = " Germany's DoW on Denmark has been cancelled";

  person_at_map person;
  person.answers.yes_no = {false, true};
  person.answers.known_lines = {note, leave, cancelled};
  person.then([] { press_key('d'); });
  person.then([] {
    EXPECT_EQ(current_mode, MODE_COMBAT);
    EXPECT_EQ(current_sub_mode, SUB_COMBAT_ATTACK) << "back to the attacks";
    EXPECT_EQ(relation_state(NATION_GERMANY, DENMARK), REL_AT_WAR) << "the war stands meanwhile";
    press_key('d');
  });
  ASSERT_TRUE(person.play()) << "the person waited in vain after move " << person.made();

  EXPECT_EQ(person.answers.lines_read, (std::vector<std::string>{note, leave, note, leave, cancelled}));
  EXPECT_EQ(current_mode, MODE_CONSTRUCTION) << "the phase is over";
  EXPECT_NE(relation_state(NATION_GERMANY, DENMARK), REL_AT_WAR);
  EXPECT_NE(relation_state(DENMARK, NATION_GERMANY), REL_AT_WAR);
}

}  // namespace
