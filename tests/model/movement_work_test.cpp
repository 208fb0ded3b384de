// The movement work record: made new once, kept while it is the work
// buffer, and its selection reset.
#include <gtest/gtest.h>

#include "model/state/movement_work.h"
#include "model/state/work_buffer.h"

namespace {

// Releases the work buffer when the test's scope ends, including when an ASSERT returns early.
struct work_buffer_released {
  ~work_buffer_released() { set_work_buffer(WORKBUF_NONE); }
};

// A record made in the fronts buffer starts at zero. Asking again returns the same record with its
// values. Once the grants buffer takes over, there is no movement record, and the next request
// makes a zeroed one.
TEST(MovementWork, ANewRecordIsZeroAndAskingAgainKeepsIt) {
  work_buffer_released release;
  set_work_buffer(WORKBUF_FRONTS);
  movement_work_rec* work = alloc_movement_work();
  ASSERT_NE(work, nullptr);
  EXPECT_EQ(work->minor_subturns, 0);
  EXPECT_EQ(work->current_x, 0);
  EXPECT_EQ(work->selected_unit, nullptr);
  EXPECT_EQ(work->capital_captured_by[4], 0);
  work->minor_subturns = 1;
  work->capital_captured_by[4] = 5;
  EXPECT_EQ(alloc_movement_work(), movement_work());
  EXPECT_EQ(movement_work()->minor_subturns, 1) << "the supply phase asks again and keeps the record";
  EXPECT_EQ(movement_work()->capital_captured_by[4], 5);
  set_work_buffer(WORKBUF_GRANTS);
  EXPECT_EQ(movement_work(), nullptr);
  EXPECT_EQ(alloc_movement_work()->minor_subturns, 0) << "after another record a new one";
}

// The unit and path are cleared and the selected and current hexes are set to 255, while the start
// hex is kept. The unit pointer is only stored and compared, never used.
TEST(MovementWork, ResetSelectionClearsTheUnitAndTheHexes) {
  work_buffer_released release;
  movement_work_rec* work = alloc_movement_work();
  stack_rec* some_unit = reinterpret_cast<stack_rec*>(work);
  work->selected_unit = some_unit;
  work->selected_x = work->current_x = 7;
  work->selected_y = work->current_y = 9;
  work->start_x = 3;
  reset_movement_selection();
  EXPECT_EQ(work->selected_unit, nullptr);
  EXPECT_EQ(work->current_path, nullptr);
  EXPECT_EQ(work->selected_x, 255);
  EXPECT_EQ(work->selected_y, 255);
  EXPECT_EQ(work->current_x, 255);
  EXPECT_EQ(work->current_y, 255);
  EXPECT_EQ(work->start_x, 3) << "the start hex stays";
}

}  // namespace
