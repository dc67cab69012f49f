#include "entry.h"

#include <string>
#include <utility>

#include "TypeManager.h"

namespace ttservice::catalog {

namespace {
constexpr char qualifier[] = "ttservice::";
constexpr std::size_t qualifierLength = sizeof qualifier - 1;
}

void put(int value, const char* label, const char* type)
{
    std::string labelText(label);
    const std::size_t length = std::char_traits<char>::length(type);
    std::string typeName(qualifierLength + length, '\0');
    std::char_traits<char>::copy(typeName.data(), qualifier, qualifierLength);
    std::char_traits<char>::copy(typeName.data() + qualifierLength, type, length);
    TypeManager::instance()->registerEnum(std::move(typeName), value, std::move(labelText));
}

} // namespace ttservice::catalog
