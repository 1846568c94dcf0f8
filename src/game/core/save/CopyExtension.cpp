/*
 * Copies a stream block by block; a short last block fails the read, but `gcount()` still counts
 * it.
 */
#include "game/core/save/CopyExtension.h"

#include <istream>
#include <vector>

namespace qel::CopyExtension {

void CopyTo(std::istream& input, std::ostream& output)
{
    std::vector<char> buffer(BUFFER_LENGTH);
    while (input.read(buffer.data(), BUFFER_LENGTH).gcount() > 0)
        output.write(buffer.data(), input.gcount());
}

}
