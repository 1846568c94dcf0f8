#pragma once

#include "engine/data/Describe.h"
#include "engine/system/Service.h"

namespace qel {

/// The classes that content can name, and the file formats that it can be in.
class Types : public Service<Types> {
public:
    using Decoder = std::shared_ptr<Asset> (*)(std::string bytes, std::string_view extension);

    /// Each is a component, a data asset or a file asset.
    template <class... T>
    void Add()
    {
        (AddOne<T>(), ...);
    }

    /// Null for an unknown name.
    const TypeInfo* Named(std::string_view name) const;

    const std::map<std::string_view, const TypeInfo*>& described() const { return _described; }

    /// By extension, with its dot.
    const std::map<std::string_view, Decoder>& decoders() const { return _decoders; }

private:
    template <class T>
    void AddOne()
    {
        if constexpr (FileAsset<T>) {
            for (const char* extension : T::kExtensions)
                _decoders[extension] = T::Decode;
        } else {
            AddDescribed(TypeOf<T>());
        }
    }

    void AddDescribed(const TypeInfo& type);

    std::map<std::string_view, const TypeInfo*> _described;
    std::map<std::string_view, Decoder> _decoders;
};

}
