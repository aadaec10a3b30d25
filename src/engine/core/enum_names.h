#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/text.h"

namespace Kerbside {

// An enum declared with BOOST_DEFINE_ENUM_CLASS, or followed by BOOST_DESCRIBE_ENUM.
template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

// Calls `visit(value, name)` for each member, in the order of declaration.
template <NamedEnum E, class Visit>
void ForEachEnumMember(Visit visit) {
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
      [&](auto member) { visit(member.value, std::string_view(member.name)); });
}

// The member's name; the decimal number for a value that is no member.
template <NamedEnum E>
std::string EnumName(E value) {
  std::string_view found;
  ForEachEnumMember<E>([&](E member, std::string_view name) {
    if (member == value && found.empty()) found = name;
  });
  return found.empty() ? std::to_string(static_cast<long long>(value)) : std::string(found);
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view text, LetterCase letterCase = LetterCase::Exact) {
  std::optional<E> found;
  ForEachEnumMember<E>([&](E member, std::string_view name) {
    if (!found && SameText(name, text, letterCase)) found = member;
  });
  return found;
}

template <NamedEnum E>
std::optional<E> EnumFromNumber(long long number) {
  std::optional<E> found;
  ForEachEnumMember<E>([&](E member, std::string_view) {
    if (static_cast<long long>(member) == number) found = member;
  });
  return found;
}

}  // namespace Kerbside
