#include "app/resources/addressable_instance.h"

#include <stdexcept>
#include <unordered_map>

namespace lf {

// The load belongs to all holders together, so it goes on when the one who began it is cancelled.
struct AddressableInstance::Load {
    explicit Load(const std::string& address) : key(address), task(Templates::LoadShared(address)) {}

    std::string key;
    Task<std::shared_ptr<const ObjectTemplate>> task;
    // Taken from the task by the first holder that it completes for, and released with the last holder.
    std::shared_ptr<const ObjectTemplate> asset;
};

Task<AddressableInstance> AddressableInstance::Create(std::string key) {
    struct Loads : std::unordered_map<std::string, std::weak_ptr<Load>> {};
    std::weak_ptr<Load>& shared = PerRun<Loads>()[key];

    AddressableInstance handle;
    handle._load = shared.lock();
    if (!handle._load) shared = handle._load = std::make_shared<Load>(key);

    auto& task = handle._load->task;
    co_await WaitUntil([&task] { return task.IsDone(); });
    if (!handle._load->asset) handle._load->asset = task.Result();
    co_return handle;
}

std::string AddressableInstance::Key() const { return _load ? _load->key : "empty"; }

const ObjectTemplate& AddressableInstance::operator*() const {
    if (!_load) throw std::logic_error("이 인스턴스는 이미 Dispose 되었거나 존재하지 않습니다.");
    return *_load->asset;
}

}  // namespace lf
