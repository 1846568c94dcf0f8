#include "cook/Recipe.h"

#include "cook/ShapeRecipe.h"
#include "cook/TextureRecipe.h"

namespace qel {

void RegisterRecipes(Types& types)
{
    types.Add<ShapeRecipe, TextureRecipe>();
}

}
