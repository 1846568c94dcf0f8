#include "cook/Recipe.h"

namespace qel {

void RegisterRecipes(Types&) {}

}
