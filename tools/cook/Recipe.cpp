/*
 * Adds the kinds of recipe to the type registry, so that documents can name them as their "type".
 */
#include "cook/Recipe.h"

#include "cook/GradingRecipe.h"
#include "cook/ShapeRecipe.h"
#include "cook/SoundRecipe.h"
#include "cook/SpeechRecipe.h"
#include "cook/TextureRecipe.h"
#include "cook/TypefaceRecipe.h"
#include "cook/VideoRecipe.h"

namespace qel {

void RegisterRecipes(Types& types)
{
    types.Add<GradingRecipe, ShapeRecipe, SoundRecipe, SpeechRecipe, TextureRecipe, TypefaceRecipe, VideoRecipe>();
}

}
