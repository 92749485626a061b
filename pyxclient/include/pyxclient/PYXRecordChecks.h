// Compile-time checks of the records' byte layouts.
#ifndef PYXRECORDCHECKS_H
#define PYXRECORDCHECKS_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <list>
#include <string>
#include <type_traits>

// Checks the byte size and standard layout; offsetof in PYX_CHECK_OFFSET is only fully supported
// on standard-layout types.
#define PYX_CHECK_SIZE(T, n)                     \
    static_assert(sizeof(T) == (n), #T " size"); \
    static_assert(std::is_standard_layout_v<T>, #T " layout")
// Fails the build if a field moves from its expected byte position.
#define PYX_CHECK_OFFSET(T, f, n) static_assert(offsetof(T, f) == (n), #T "." #f " offset")

#endif // PYXRECORDCHECKS_H
