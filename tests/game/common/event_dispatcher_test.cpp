#include "game/common/event_dispatcher.h"

#include "support/app_test.h"

namespace sous {
namespace {

class EventBus : public AppTest {
 protected:
  static constexpr EventId kEvent = EventId::UpdateBoosterUI;

  EventCallback Note(char mark) {
    return {&owner, [this, mark](const std::any& /*argument*/) { heard += mark; }};
  }
  std::string Push(EventId id = kEvent) {
    EventDispatcher::Push(id);
    return std::exchange(heard, {});
  }

  Node& owner = Scene().AddChild("Listener");
  std::string heard;
};

TEST_F(EventBus, CallsEachRegistrationInOrderAndRemovesTheLatestFirst) {
  const EventCallback a = Note('a');
  const EventCallback b = Note('b');
  for (const EventCallback& callback : {a, b, a}) EventDispatcher::Register(kEvent, callback);
  EXPECT_EQ(Push(), "aba");
  EXPECT_EQ(Push(EventId::StopAdServices), "");
  EXPECT_FALSE(EventDispatcher::HasExistEvent(EventId::StopAdServices));

  EventDispatcher::RemoveCallback(kEvent, a);
  EXPECT_EQ(Push(), "ab");
  EventDispatcher::RemoveCallback(kEvent, a);
  EXPECT_TRUE(EventDispatcher::HasExistEvent(kEvent));
  EventDispatcher::RemoveCallback(kEvent, b);
  EXPECT_FALSE(EventDispatcher::HasExistEvent(kEvent));
}

TEST_F(EventBus, ChangesMadeDuringAPushCountFromTheNext) {
  EventDispatcher::Register(kEvent, {&owner, [this](const std::any& /*argument*/) {
                                       EventDispatcher::RemoveAll();
                                       EventDispatcher::Register(kEvent, Note('n'));
                                     }});
  EventDispatcher::Register(kEvent, Note('o'));
  EXPECT_EQ(Push(), "o");
  EXPECT_EQ(Push(), "n");
}

TEST_F(EventBus, ForgetsARemovedEventAndTheListenersOfAnOldScene) {
  EventDispatcher::Register(kEvent, Note('a'));
  EventDispatcher::Register(EventId::HomeButtonClick, Note('b'));
  EventDispatcher::RemoveEvent(EventId::HomeButtonClick);
  EXPECT_EQ(Push(EventId::HomeButtonClick), "");
  EXPECT_EQ(Push(), "a");

  ReloadScene();
  EXPECT_EQ(Push(), "");
  EXPECT_FALSE(EventDispatcher::HasExistEvent(kEvent));
}

}  // namespace
}  // namespace sous
