#include "engine/core/scope.h"

namespace lf {
namespace {

// Each is taken out before it ends, since its end may add to the scope or clear it.
template <class Handle>
void EndNewestFirst(std::vector<Handle>& handles) {
    while (!handles.empty()) {
        const Handle newest = std::move(handles.back());
        handles.pop_back();
    }
}

}  // namespace

void Scope::Add(Subscription subscription) {
    if (_lifetime) _subscriptions.push_back(std::move(subscription));
}

void Scope::Run(Task<> task) {
    task = std::move(task).Logged();
    if (!_lifetime || !task.IsRunning()) return;
    if (_tasks.size() == _tasks.capacity()) std::erase_if(_tasks, [](const Task<>& each) { return !each.IsRunning(); });
    _tasks.push_back(std::move(task));
}

void Scope::Clear() {
    EndNewestFirst(_tasks);
    EndNewestFirst(_subscriptions);
}

void Scope::End() {
    _lifetime.reset();
    Clear();
}

}  // namespace lf
