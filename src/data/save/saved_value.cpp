/*
 * Turns a saved value into text that names its type, and back. Registration fills a table from
 * type names to trial reads; ReadFrom takes the two members in a fixed order, keeps the value as
 * raw text and tries that text against the table before returning it.
 */
#include "data/save/saved_value.h"

#include <unordered_map>

#include "engine/core/type_name.h"

namespace lf {
namespace {

constexpr std::string_view TypeMember = "__type";
constexpr std::string_view ValueMember = "value";

// Filled before main and constant afterwards. Types can share a name, as a record and a pointer to it do.
std::unordered_multimap<std::string, serializer::TypeCheck>& TypeChecks() {
    // A local static exists from its first use on, which matters because registrations run while
    // other globals are still being initialized.
    static std::unordered_multimap<std::string, serializer::TypeCheck> checks;
    return checks;
}

void CheckType(const SavedValue& value) {
    if (value.Text == "null") return;
    auto [check, last] = TypeChecks().equal_range(value.Type);
    while (check != last) {
        try {
            SaveReader reader(value.Text);
            // One check that can read the text is enough; if none can, the last error is passed
            // on. An unknown type name has an empty range and is accepted.
            return check->second(reader);
        } catch (const FormatError&) {
            if (++check == last) throw;
        }
    }
}

}  // namespace

std::string serializer::UnqualifiedName(const std::type_info& type) {
    const std::string name = lf::TypeName(type);
    // Without a colon rfind gives npos, and npos + 1 is 0, so the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

bool serializer::RegisterType(const std::string& name, TypeCheck check) {
    TypeChecks().emplace(name, check);
    return true;
}

void SavedValue::WriteTo(SaveWriter& writer) const {
    writer.BeginObject();
    writer.WriteName(TypeMember);
    writer.WriteString(Type);
    writer.WriteName(ValueMember);
    writer.WriteRaw(Text);
    writer.EndObject();
}

std::string SavedValue::ToString() const {
    SaveWriter writer;
    WriteTo(writer);
    return writer.Take();
}

SavedValue SavedValue::ReadFrom(SaveReader& reader) {
    SavedValue value;
    reader.BeginObject();
    if (reader.NextName() != TypeMember) reader.Fail("the name of a type");
    value.Type = reader.ReadString();
    if (reader.NextName() != ValueMember) reader.Fail("a value");
    value.Text = reader.ReadRaw();
    if (reader.NextName()) reader.Fail("nothing after the value");
    CheckType(value);
    return value;
}

SavedValue SavedValue::Parse(std::string_view text) {
    SaveReader reader(text);
    SavedValue value = ReadFrom(reader);
    reader.ExpectEnd();
    return value;
}

}  // namespace lf
