#pragma once

#include "engine/assets/Data.h"

/// VANTORO_TUNE(data, target, a, b, ...) overwrites target.a with the data's field "a" where it has one, and
/// so on, so that each name is written once. Up to sixteen fields at a time.
#define VANTORO_TUNE(data, target, ...)                                  \
    do {                                                                 \
        VANTORO_EXPAND16(VANTORO_TUNE_FIELDS(data, target, __VA_ARGS__)) \
    } while (false)

// A macro cannot call itself, so each field defers the next to one more of the sixteen expansions.
#define VANTORO_TUNE_FIELDS(data, target, field, ...) \
    (data).Read(#field, (target).field);              \
    __VA_OPT__(VANTORO_TUNE_NEXT VANTORO_PARENTHESES(data, target, __VA_ARGS__))
#define VANTORO_TUNE_NEXT() VANTORO_TUNE_FIELDS
#define VANTORO_PARENTHESES ()
#define VANTORO_EXPAND16(...) VANTORO_EXPAND4(VANTORO_EXPAND4(VANTORO_EXPAND4(VANTORO_EXPAND4(__VA_ARGS__))))
#define VANTORO_EXPAND4(...) VANTORO_EXPAND(VANTORO_EXPAND(VANTORO_EXPAND(VANTORO_EXPAND(__VA_ARGS__))))
#define VANTORO_EXPAND(...) __VA_ARGS__
