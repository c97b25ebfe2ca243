// The voice command worker's pass: the value commands posted to it, in order.
#include <gtest/gtest.h>

#include <vector>

#include "frame/crew_state.h"
#include "voice/voice_workers.h"

namespace voice_tests {
namespace {

std::vector<uint32_t> g_executed;

void recordCommand(CrewState&, const voice::ValueCommandMessage& message) { g_executed.push_back(message.id); }

TEST(VoiceWorkersTest, APassRunsEveryPostedCommandInOrder) {
  g_executed.clear();
  auto state = std::make_unique<CrewState>();
  state->ValueCommands.execute = &recordCommand;
  for (uint32_t id : {65716u, 66037u, 66124u}) EXPECT_TRUE(state->ValueCommandMessages.post({id, 1, 2}));
  voice::voiceCommandPass(*state);
  EXPECT_EQ(g_executed, (std::vector<uint32_t>{65716, 66037, 66124}));
  voice::voiceCommandPass(*state);
  EXPECT_EQ(g_executed.size(), 3u) << "each command once";
}

TEST(VoiceWorkersTest, AFullQueueDropsTheNewCommand) {
  auto state = std::make_unique<CrewState>();
  int posted = 0;
  while (state->ValueCommandMessages.post({static_cast<uint32_t>(posted), 0, 0}) && posted < 1000) ++posted;
  EXPECT_EQ(posted, 64);
  voice::ValueCommandMessage first;
  ASSERT_TRUE(state->ValueCommandMessages.take(first));
  EXPECT_EQ(first.id, 0u) << "the oldest command stays first";
}

}  // namespace
}  // namespace voice_tests
