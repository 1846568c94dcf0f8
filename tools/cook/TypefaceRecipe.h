/*
 * Copies a file, unaltered, from the system's folder of TrueType typefaces to the recipe's output.
 */
#pragma once

#include "cook/Recipe.h"
#include "engine/data/FileSource.h"

namespace qel {

/// A typeface that one of the system's packages installs.
class TypefaceRecipe final : public Recipe {
public:
    static void Describe(TypeBuilder<TypefaceRecipe>& type) { type.Field("file", &TypefaceRecipe::_file); }

    std::string extension() const override { return ".ttf"; }
    void Make(const std::filesystem::path& file) const override
    {
        WriteFile(file, Folder("/usr/share/fonts/truetype").Read(_file));
    }

private:
    // Its path within that folder, which Make reads whole before it writes.
    std::string _file;
};

}
