/*
 * Stores a date as an object with one member, and turns the names of map entries back into
 * integers.
 */
#include "data/save/serializer.h"

#include <charconv>

namespace lf::serializer {
namespace {

constexpr std::string_view TicksName = "ticks";

}  // namespace

void WriteDateTime(SaveWriter& writer, DateTime value) {
    writer.BeginObject();
    writer.WriteName(TicksName);
    writer.WriteInteger(value.Ticks);
    writer.EndObject();
}

DateTime ReadDateTime(SaveReader& reader) {
    reader.BeginObject();
    if (reader.NextName() != TicksName) reader.Fail("ticks");
    const std::int64_t ticks = reader.ReadInteger();
    // Needed even when nothing is left, since this call also takes the closing brace.
    if (reader.NextName()) reader.Fail("nothing after ticks");
    return {ticks};
}

std::int64_t ParseMapKey(const SaveReader& reader, const std::string& name) {
    std::int64_t key = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), key);
    // from_chars stops at the first character that does not fit, so "7x" parses as 7 and only the
    // end check rejects it.
    if (error != std::errc() || end != name.data() + name.size()) reader.Fail("an integer key");
    return key;
}

}  // namespace lf::serializer
