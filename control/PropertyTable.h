// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "OleColor.h"

#include <QStringView>
#include <QtGlobal>

#include <span>

namespace QuillonCtl {

/// What kind of value a property of the button holds; decides how a value
/// set by name is converted and checked.
enum class PropertyKind {
    Boolean,     ///< True/False; numbers and check states convert (0 is False)
    Color,      ///< a 32-bit colour value (RGB or system-colour reference)
    Font,        ///< the shared font object
    Picture,     ///< a picture by reference; empty means none
    Enumeration, ///< a whole number from minimum to maximum
    Integer,     ///< a 16-bit whole number from minimum to maximum
    Text,        ///< a string
    Handle,      ///< the read-only window handle
};

/// One property of the button: its name as it is bound by name, its
/// dispatch id (0 for those bound by name only) and the values it takes.
struct PropertyInfo
{
    const char *name;
    qint32 dispId;
    PropertyKind kind;
    qint32 minimum = 0;
    qint32 maximum = 0;
    bool readOnly = false;
};

/// The button's properties, their dispatch ids and value ranges. The
/// button's setters and the set-by-name helper both check values here.
namespace PropertyTable {

/// Property n has the dispatch id PropertyBase + n.
constexpr qint32 PropertyBase = 0x68030000;
constexpr qint32 CaptionId = -518;
constexpr qint32 AboutBoxId = -552;
constexpr qint32 OLEDragId = 0x60030025;

/// Upper bounds where a larger value would only make the drawing absurd.
constexpr qint32 MaxBorderWidth = 100;
constexpr qint32 MaxDropDownSize = 255;

constexpr qint32 id(qint32 n) { return PropertyBase + n; }

inline constexpr PropertyInfo Entries[] = {
    {"Redraw", id(0x02), PropertyKind::Boolean},
    {"ForeColor", id(0x03), PropertyKind::Color},
    {"ShadowDkColor", id(0x04), PropertyKind::Color},
    {"ShadowColor", id(0x05), PropertyKind::Color},
    {"HighlightDkColor", id(0x06), PropertyKind::Color},
    {"HighlightColor", id(0x07), PropertyKind::Color},
    {"BackColor", id(0x08), PropertyKind::Color},
    {"Font", id(0x09), PropertyKind::Font},
    {"Style", id(0x0A), PropertyKind::Enumeration, 0, 3},
    {"Alignment", id(0x0D), PropertyKind::Enumeration, 0, 2},
    {"PictureAlignment", id(0x0E), PropertyKind::Enumeration, 0, 8},
    {"CaptionAlignment", id(0x0F), PropertyKind::Enumeration, 0, 8},
    {"BorderStyle", id(0x10), PropertyKind::Enumeration, 0, 5},
    {"Picture", id(0x11), PropertyKind::Picture},
    {"DownPicture", id(0x12), PropertyKind::Picture},
    {"DisabledPicture", id(0x13), PropertyKind::Picture},
    {"Enabled", id(0x14), PropertyKind::Boolean},
    {"BorderColor", id(0x15), PropertyKind::Color},
    {"AlternateBackColor", id(0x16), PropertyKind::Color},
    {"BorderWidth", id(0x17), PropertyKind::Integer, 0, MaxBorderWidth},
    {"MaskColor", id(0x18), PropertyKind::Color},
    {"FocusStyle", id(0x1A), PropertyKind::Enumeration, 0, 3},
    {"CaptionOffsetY", id(0x1B), PropertyKind::Integer, -32768, 32767},
    {"CaptionOffsetX", id(0x1C), PropertyKind::Integer, -32768, 32767},
    {"PictureOffsetY", id(0x1D), PropertyKind::Integer, -32768, 32767},
    {"PictureOffsetX", id(0x1E), PropertyKind::Integer, -32768, 32767},
    {"OLEDropMode", id(0x20), PropertyKind::Enumeration, 0, 1},
    {"Checked", id(0x21), PropertyKind::Boolean},
    {"HoverPicture", id(0x22), PropertyKind::Picture},
    {"DropDownSize", id(0x2D), PropertyKind::Integer, 0, MaxDropDownSize},
    {"DropDownStyle", id(0x2E), PropertyKind::Enumeration, 0, 1},
    {"DropDownPicture", id(0x2F), PropertyKind::Picture},
    {"Transparent", id(0x32), PropertyKind::Boolean},
    {"PushTimerInterval", id(0x35), PropertyKind::Integer, 0, 32767},
    {"WordWrap", 0, PropertyKind::Boolean},
    {"ActiveBorder", 0, PropertyKind::Boolean},
    {"DefaultHighlight", 0, PropertyKind::Boolean},
    {"FireDblClick", 0, PropertyKind::Boolean},
    {"FirePushTimer", 0, PropertyKind::Boolean},
    {"Caption", CaptionId, PropertyKind::Text},
    {"Tag", 0, PropertyKind::Text},
    {"hWnd", 0, PropertyKind::Handle, 0, 0, true},
};

inline std::span<const PropertyInfo> entries() { return Entries; }

/// The property of that name, matched without regard to case; null when
/// the button has none.
const PropertyInfo *find(QStringView name);
/// The property with that dispatch id; null when there is none.
const PropertyInfo *findById(qint32 dispId);
/// The entry of a property by its exact name (for the button's setters).
const PropertyInfo &info(const char *name);

/// Raises "Invalid property value" (380) when a whole number lies outside
/// the property's range.
void checkRange(const PropertyInfo &info, qint64 value);
/// Raises "Invalid property value" (380) for a colour value that is
/// neither an RGB value nor a known system colour.
void checkColor(OleColor::Value value);

} // namespace PropertyTable
} // namespace QuillonCtl
