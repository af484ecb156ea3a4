/*
 * Maps window coordinates onto integer keys of the INI sections Window and IRunWindow. Reads and
 * writes use the same key names, so a written value reads back.
 */
#include "app/WindowSettings.h"

namespace {

constexpr std::u16string_view MainSection = u"Window";
constexpr std::u16string_view RunSection = u"IRunWindow";

} // namespace

StoredPosition ReadMainWindowPosition(const MemIniFile& ini, StoredPosition current) {
    // The braces fill the struct fields in declaration order, top then left, so the struct's field
    // order must match.
    return {ini.ReadInteger(MainSection, u"Top", current.top),
            ini.ReadInteger(MainSection, u"Left", current.left)};
}

void WriteMainWindowPosition(MemIniFile& ini, StoredPosition position) {
    ini.WriteInteger(MainSection, u"Top", position.top);
    ini.WriteInteger(MainSection, u"Left", position.left);
}

StoredBounds ReadRunWindowBounds(const MemIniFile& ini, StoredBounds current) {
    // Same here: top, left, height, width, in the order StoredBounds declares them.
    return {ini.ReadInteger(RunSection, u"Top", current.top),
            ini.ReadInteger(RunSection, u"Left", current.left),
            ini.ReadInteger(RunSection, u"Height", current.height),
            ini.ReadInteger(RunSection, u"Width", current.width)};
}

void WriteRunWindowBounds(MemIniFile& ini, StoredBounds bounds) {
    ini.WriteInteger(RunSection, u"Top", bounds.top);
    ini.WriteInteger(RunSection, u"Left", bounds.left);
    ini.WriteInteger(RunSection, u"Height", bounds.height);
    ini.WriteInteger(RunSection, u"Width", bounds.width);
}
