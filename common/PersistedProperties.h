// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

class PropertyBag;

/// The lifecycle that a host window runs on each of its custom widgets:
/// a new instance takes its default properties, or its saved ones are
/// loaded; its properties can be saved. Each widget also sends
/// PropertyChanged(name) whenever one of its persisted properties changes,
/// so that the host knows to save it.
class PersistedProperties
{
public:
    virtual ~PersistedProperties() = default;

    /// New instance with default properties.
    virtual void InitProperties() = 0;
    /// Saved properties loaded.
    virtual void ReadProperties(const PropertyBag &bag) = 0;
    /// Properties saved.
    virtual void WriteProperties(PropertyBag &bag) const = 0;
};
