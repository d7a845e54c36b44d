// What the call helper knows of an interface slot: its interface, its return type and its
// parameter types, read from the slot's member pointer (&I_Table::get_Name). An overloaded slot
// is named by its parameter types: Overload<const char*>(&I_Localizable::put_Property6).
//
// Each interface also keeps the method ids of its slots in one table, in slot order, which
// MethodTableFault checks: every slot from the first listed to the last appears once, and no
// two remote slots share an id.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace zel {

namespace remote {

// A list of types, compared as a whole.
template <class... T>
struct Types {};

template <class... Lists>
struct Concat;
template <>
struct Concat<> {
  using type = Types<>;
};
template <class... A>
struct Concat<Types<A...>> {
  using type = Types<A...>;
};
template <class... A, class... B, class... Rest>
struct Concat<Types<A...>, Types<B...>, Rest...> {
  using type = typename Concat<Types<A..., B...>, Rest...>::type;
};

// The list without its first T (a slot may take a second one, which stays).
template <class T, class List>
struct Without;
template <class T>
struct Without<T, Types<>> {
  using type = Types<>;
};
template <class T, class First, class... Rest>
struct Without<T, Types<First, Rest...>> {
  using type = std::conditional_t<
      std::is_same_v<T, First>, Types<Rest...>,
      typename Concat<Types<First>, typename Without<T, Types<Rest...>>::type>::type>;
};

template <class Member>
struct MemberTraits;
template <class R, class C, class... P>
struct MemberTraits<R (C::*)(P...)> {
  using Interface = C;
  using Result = R;
  // A parameter as the wire sees it: `const String&` is a String, `smart_ptr<I>` stays itself.
  using Params = Types<std::remove_cvref_t<P>...>;
};
template <class R, class C, class... P>
struct MemberTraits<R (C::*)(P...) const> : MemberTraits<R (C::*)(P...)> {};
template <class R, class C, class... P>
struct MemberTraits<R (C::*)(P...) noexcept> : MemberTraits<R (C::*)(P...)> {};
template <class R, class C, class... P>
struct MemberTraits<R (C::*)(P...) const noexcept> : MemberTraits<R (C::*)(P...)> {};

// The slot's interface, return type and parameter types.
template <auto Slot>
struct SlotTraits : MemberTraits<decltype(Slot)> {
  static_assert(std::is_member_function_pointer_v<decltype(Slot)>,
                "a call is keyed on an interface slot: &I_X::Operation");
};

}  // namespace remote

// One overload of a slot, picked by its parameter types.
template <class... Params, class R, class C>
constexpr auto Overload(R (C::*inSlot)(Params...)) noexcept {
  return inSlot;
}

// One row of an interface's method table: the slot number and its method id, 0 for a slot
// answered on the client.
struct MethodSlot {
  uint16_t slot;
  uint32_t id;
};
inline constexpr uint32_t kAnsweredLocally = 0;

// What is wrong with a method table, or null when nothing is: the slots must follow one
// another without a gap or a repeat (a slot left out has lost its id), and no id may serve
// two slots.
template <size_t N>
constexpr const char* MethodTableFault(const MethodSlot (&inTable)[N]) noexcept {
  for (size_t i = 1; i < N; ++i) {
    if (inTable[i].slot != inTable[i - 1].slot + 1) return "a slot is missing or listed twice";
  }
  for (size_t i = 0; i < N; ++i) {
    for (size_t j = i + 1; j < N; ++j) {
      if (inTable[i].id != kAnsweredLocally && inTable[i].id == inTable[j].id) {
        return "two slots share a method id";
      }
    }
  }
  return nullptr;
}

}  // namespace zel
