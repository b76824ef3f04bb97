#pragma once

#include <concepts>
#include <memory>

namespace lf {

// A record that the save keeps snapshots of. Clone gives a new record with this one's saved data and none of its live
// state: no observers, subscriptions or running work. Every record of a map bound with
// SaveUtils::OverwriteAndObserveRef is one.
template <class T>
class ICloneable {
public:
    virtual ~ICloneable() = default;
    virtual std::shared_ptr<T> Clone() const = 0;
};

namespace detail {
template <class Record>
struct HeldRecord {
    using type = Record;
};
template <class T>
struct HeldRecord<std::shared_ptr<T>> {
    using type = T;
};
}  // namespace detail

// A map's value that is such a record, held by value or through a shared pointer.
template <class Record>
concept CloneableRecord =
    std::derived_from<typename detail::HeldRecord<Record>::type, ICloneable<typename detail::HeldRecord<Record>::type>>;

// The clone of one such value; a null pointer stays null.
template <CloneableRecord Record>
Record CloneRecord(const Record& record) {
    if constexpr (std::same_as<typename detail::HeldRecord<Record>::type, Record>) {
        return std::move(*record.Clone());
    } else {
        return record == nullptr ? Record() : Record(record->Clone());
    }
}

}  // namespace lf
