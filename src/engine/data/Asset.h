#pragma once

#include "engine/system/Text.h"

#include <array>
#include <memory>
#include <string>

namespace qel {

template <class T>
class TypeBuilder;

/// Something loaded from content and shared by whoever holds a std::shared_ptr to it.
///
/// A *data asset* is a JSON record whose "type" names its class. It has a Describe, and may be a file of its own or
/// be written in place of a path. A *file asset* has a format of its own, and declares:
///
///     static constexpr std::array kExtensions = {".ogg", ".wav"};
///     static std::shared_ptr<Asset> Decode(std::string bytes, std::string_view extension);
///
/// Decode runs on any thread, so it touches nothing of the engine. It throws a ContentError for a bad file.
class Asset {
public:
    static void Describe(TypeBuilder<Asset>& type);

    virtual ~Asset() = default;

    /// The last part of its path, unless it was given another.
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    /// Empty unless it is a file of its own.
    const std::string& path() const { return _path; }

    /// Called on the main thread once its fields are read. It may refuse them with a ContentError.
    virtual void OnLoaded() {}

    /// As Component::Check.
    virtual void Check() const {}

private:
    friend class Assets;

    std::string _name;
    std::string _path;
};

template <class T>
concept FileAsset = requires
{
    T::kExtensions;
};

/// A text file as it stands.
class TextAsset : public Asset {
public:
    static constexpr std::array kExtensions = {".txt", ".tsv"};
    static std::shared_ptr<Asset> Decode(std::string bytes, std::string_view extension);

    std::string text;
};

}
