#pragma once

#include <cstdint>
#include <string>

#include <boost/describe/class.hpp>

namespace lf {

// Says which write the cloud save has seen last. One goes along with every batch of keys.
struct SaveStamp {
    static constexpr char Key[] = "save_stamp";

    // Drawn when a device starts from the cloud save, and kept for as long as it goes on from its own backup.
    std::uint64_t Writer = 0;
    std::int64_t Revision = 0;

    bool operator==(const SaveStamp&) const = default;
};
BOOST_DESCRIBE_STRUCT(SaveStamp, (), (Writer, Revision))

// Whose the local backup is and what it grew from. A backup may hold progress that never reached the cloud, but it
// must neither pass to the next player of this device nor undo what another device has saved meanwhile.
struct BackupOrigin {
    static constexpr char Key[] = "backup_origin";

    std::string PlayerId;
    // What the cloud held when this device started from it; the default if it was never written.
    SaveStamp Base;
    // This device's latest write, whether or not it arrived.
    SaveStamp Own;

    // Whether the backup has everything that the cloud has. A cloud that is ahead of Own means that writing the backup
    // failed, and an older one stayed.
    bool Supersedes(const std::string& playerId, const SaveStamp& cloud) const {
        if (playerId != PlayerId) return false;
        return cloud == Base || (cloud.Writer == Own.Writer && cloud.Revision <= Own.Revision);
    }
};
BOOST_DESCRIBE_STRUCT(BackupOrigin, (), (PlayerId, Base, Own))

}  // namespace lf
