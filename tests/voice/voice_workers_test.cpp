// The voice command worker's pass: the value commands posted to it, in order,
// each message's words freed whether it ran or not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/crew_state.h"
#include "voice/voice_workers.h"

namespace voice_tests {
namespace {

// What the executor saw of one message. The words are copied into a string of its own, because the
// pass frees the message's words after the call.
struct Executed {
  uint32_t id;
  std::string words;
  bool operator==(const Executed&) const = default;
};
// Shared by the tests because the executor is a plain function that can carry no data; a test that
// compares it clears it first.
std::vector<Executed> g_executed;

void recordCommand(CrewState& state, const voice::ValueCommandMessage& message) {
  g_executed.push_back({message.id, std::string(voice::wordsOf(message))});
  // A second value of 1 is this test's signal to stop the worker from within a command.
  if (message.second == 1) state.WorkerStop = 1;
}

void post(CrewState& state, uint32_t id, std::string_view words, intptr_t second = 0) {
  // The queue takes over the copied words, so the caller's text need not outlive the call. A
  // failed assertion here leaves post, not the test that called it.
  ASSERT_TRUE(state.ValueCommandMessages.post({id, voice::copyWords(words), second}));
}

TEST(VoiceWorkersTest, APassRunsEveryPostedCommandInOrder) {
  g_executed.clear();
  auto state = std::make_unique<CrewState>();
  state->ValueCommands.execute = &recordCommand;
  post(*state, 65716, "two seven zero");
  post(*state, 66037, "one two zero");
  post(*state, 66124, "");
  voice::voiceCommandPass(*state);
  EXPECT_EQ(g_executed, (std::vector<Executed>{{65716, "two seven zero"}, {66037, "one two zero"}, {66124, ""}}));
  voice::voiceCommandPass(*state);
  EXPECT_EQ(g_executed.size(), 3u) << "each command once";
}

// The first command raises the stop, so one of three runs. Discard empties the queue of the other
// two, and the last message is left for the state's destructor, so both ways of freeing words are
// exercised.
TEST(VoiceWorkersTest, AStopEndsThePassAndTheLeftMessagesAreFreedByTheQueue) {
  g_executed.clear();
  auto state = std::make_unique<CrewState>();
  state->ValueCommands.execute = &recordCommand;
  post(*state, 65716, "one", 1);
  post(*state, 66037, "two");
  post(*state, 66124, "three");
  voice::voiceCommandPass(*state);
  EXPECT_EQ(g_executed.size(), 1u);
  state->ValueCommandMessages.discard();
  voice::ValueCommandMessage left;
  EXPECT_FALSE(state->ValueCommandMessages.take(left));
  post(*state, 66037, "freed when the state goes");
}

// No execute function is set here, so the pass must check for one and still empty the queue.
TEST(VoiceWorkersTest, MessagesWithoutAnExecutorAreTakenAndFreed) {
  auto state = std::make_unique<CrewState>();
  post(*state, 66037, "one two zero");
  voice::voiceCommandPass(*state);
  voice::ValueCommandMessage left;
  EXPECT_FALSE(state->ValueCommandMessages.take(left));
}

TEST(VoiceWorkersTest, MessagesPostedBeforeADropAreFreedUntakenAndLaterOnesRun) {
  g_executed.clear();
  auto state = std::make_unique<CrewState>();
  state->ValueCommands.execute = &recordCommand;
  post(*state, 66037, "one two zero");
  post(*state, 66124, "one zero thousand");
  // The drop covers the two messages posted so far. A message posted after it, before the pass
  // runs, must still be executed.
  state->ValueCommandMessages.dropPosted();
  post(*state, 66042, "two seven zero");
  voice::voiceCommandPass(*state);
  EXPECT_EQ(g_executed, (std::vector<Executed>{{66042, "two seven zero"}}));
}

TEST(VoiceWorkersTest, AFullQueueDropsTheNewCommand) {
  auto state = std::make_unique<CrewState>();
  // The limit of 1000 ends the loop even if the queue never refuses. Posts 0 to 63 are accepted
  // and the 65th is refused, leaving 64; the messages carry 0 for words, so nothing needs freeing.
  int posted = 0;
  while (posted < 1000 && state->ValueCommandMessages.post({static_cast<uint32_t>(posted), 0, 0})) ++posted;
  EXPECT_EQ(posted, 64);
  voice::ValueCommandMessage first;
  ASSERT_TRUE(state->ValueCommandMessages.take(first));
  EXPECT_EQ(first.id, 0u) << "the oldest command stays first";
}

}  // namespace
}  // namespace voice_tests
