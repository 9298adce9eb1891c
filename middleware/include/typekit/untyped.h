/* A named function in a slot that takes samples untyped: untyped<&F>
 * converts to any function-pointer type whose parameters are F's, with
 * void * where F takes a record pointer T *, const void * for const T * and
 * void ** for T **, and whose result is F's, or void * for a record pointer.
 * The pointer it gives has the slot's own type and calls F itself, each
 * argument turned back into F's type; when the slot's type is F's own it is
 * F. A slot that does not fit F does not compile. Records are class types;
 * any other pointer passes as it is.
 *
 *   plugin->serializeFnc = untyped<&WreckCodec_serialize>;
 *
 * A T ** argument reaches F as the address of a local T *, loaded from the
 * slot's void * and stored back into it when F has changed it: each pointer
 * is read and written as its own type. */
#ifndef VT_TYPEKIT_UNTYPED_H
#define VT_TYPEKIT_UNTYPED_H

#include <type_traits>

namespace vt::typekit {

namespace untyped_detail {

template <class T>
constexpr bool is_record = std::is_class_v<T> && !std::is_const_v<T>;

// Whether a slot's parameter type Slot can stand for the named function's
// parameter type Named.
template <class Slot, class Named>
constexpr bool stands_for()
{
    if constexpr (std::is_same_v<Slot, Named>)
        return true;
    else if constexpr (std::is_same_v<Slot, void *> && std::is_pointer_v<Named>)
        return is_record<std::remove_pointer_t<Named>>;
    else if constexpr (std::is_same_v<Slot, const void *> && std::is_pointer_v<Named>)
        return std::is_class_v<std::remove_pointer_t<Named>> && std::is_const_v<std::remove_pointer_t<Named>>;
    else if constexpr (std::is_same_v<Slot, void **> && std::is_pointer_v<Named> &&
                       std::is_pointer_v<std::remove_pointer_t<Named>>)
        return is_record<std::remove_pointer_t<std::remove_pointer_t<Named>>>;
    else
        return false;
}

// A T ** for the named function over the slot's void ** (NULL stays NULL).
template <class T>
class PointerSlot {
public:
    explicit PointerSlot(void **slot) : slot_(slot), typed_(slot ? static_cast<T *>(*slot) : nullptr) {}
    PointerSlot(const PointerSlot &) = delete;
    PointerSlot &operator=(const PointerSlot &) = delete;
    ~PointerSlot()
    {
        if (slot_ && static_cast<void *>(typed_) != *slot_) *slot_ = typed_;
    }
    operator T **() { return slot_ ? &typed_ : nullptr; }

private:
    void **slot_;
    T *typed_;
};

// A slot's argument as the named function's parameter type.
template <class Named, class Slot>
inline decltype(auto) typed(Slot value)
{
    if constexpr (std::is_same_v<Slot, Named>)
        return value;
    else if constexpr (std::is_same_v<Slot, void **>)
        return PointerSlot<std::remove_pointer_t<std::remove_pointer_t<Named>>>(value);
    else
        return static_cast<Named>(value);
}

template <class R, class... S>
using function = R (*)(S...);

template <class Fn, Fn F>
struct Forwarder;

template <class R, class... A, R (*F)(A...)>
struct Forwarder<R (*)(A...), F> {
    template <class SlotR, class... S>
    static SlotR call(S... args)
    {
        return F(typed<A>(args)...);
    }

    template <class SlotR, class... S>
    constexpr operator function<SlotR, S...>() const
    {
        static_assert(sizeof...(S) == sizeof...(A), "the slot takes another number of arguments");
        static_assert((stands_for<S, A>() && ...), "a slot parameter cannot stand for the function's");
        static_assert(stands_for<SlotR, R>(), "the slot's result cannot stand for the function's");
        if constexpr ((std::is_same_v<S, A> && ...) && std::is_same_v<SlotR, R>)
            return F;
        else
            return &call<SlotR, S...>;
    }
};

} // namespace untyped_detail

/* The forwarder of the function F, for the slot it is assigned or passed to. */
template <auto F>
inline constexpr untyped_detail::Forwarder<decltype(F), F> untyped{};

} // namespace vt::typekit

#endif
