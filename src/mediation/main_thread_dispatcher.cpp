/*
 * Moves callbacks to the main thread: Post runs an action at once when called there, and otherwise
 * queues it for OnFrame. Initialize has to run before anything is drained, as it records the
 * thread and creates the component that receives the frames.
 */
#include "mediation/main_thread_dispatcher.h"

#include <atomic>
#include <boost/lockfree/queue.hpp>
#include <memory>
#include <thread>

#include "engine/core/static_reset.h"
#include "engine/scene/scene_object.h"
#include "shared/kit_log.h"

namespace Kerbside::QuorvikGames::Zelvora {
namespace {

using Action = std::function<void()>;

// The lock-free queue takes only plain values, so it holds pointers, which this owns.
class ActionQueue {
 public:
  ~ActionQueue() { Clear(); }

  void Put(Action action) {
    auto owned = std::make_unique<Action>(std::move(action));
    if (!_actions.push(owned.get())) throw std::bad_alloc();
    // Ownership passes only after a successful push; on the throw above, owned still deletes the
    // action. By now another thread may have run and deleted it, which does no harm, as release
    // merely forgets the pointer.
    owned.release();
  }

  // Null when it is empty.
  std::unique_ptr<Action> Take() {
    Action* action = nullptr;
    return std::unique_ptr<Action>(_actions.pop(action) ? action : nullptr);
  }

  void Clear() {
    while (Take()) continue;
  }

 private:
  boost::lockfree::queue<Action*> _actions{16};  // grows as needed
};

ActionQueue pending;
std::atomic<std::thread::id> mainThreadId;
Ref<ZV_MainThreadDispatcher> instance;
const StaticReset resetDispatcher(&ZV_MainThreadDispatcher::ResetStatics);

void InvokeSafely(const Action& action) {
  try {
    action();
  } catch (...) {
    ZVLog::Error("Ad SDK main-thread callback failed: {0}",
                 DescribeException(std::current_exception()));
  }
}

}  // namespace

void ZV_MainThreadDispatcher::Initialize() {
  // Set before the check, so a repeated call updates the thread but adds no second object.
  mainThreadId = std::this_thread::get_id();
  if (instance) return;
  instance = SceneObject::Create("ZV_MainThreadDispatcher").Add<ZV_MainThreadDispatcher>();
  instance->Object().KeepAcrossScenes();
}

void ZV_MainThreadDispatcher::ResetStatics() {
  instance = nullptr;
  mainThreadId = std::thread::id();
  pending.Clear();
}

void ZV_MainThreadDispatcher::Post(Action action) {
  if (!action) return;
  // Before Initialize the stored id is the default one, which matches no running thread, so
  // everything is queued. An action run here overtakes those still waiting.
  if (std::this_thread::get_id() == mainThreadId.load()) return InvokeSafely(action);
  pending.Put(std::move(action));
}

void ZV_MainThreadDispatcher::OnFrame() {
  while (const std::unique_ptr<Action> action = pending.Take()) InvokeSafely(*action);
}

}  // namespace Kerbside::QuorvikGames::Zelvora
