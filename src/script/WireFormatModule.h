#pragma once

struct lua_State;

/// Opens "pb", the protocol-buffer wire format for scripts, as a global and for `require`.
///
///     pb.encode.TYPE(value)              -> bytes
///     pb.decode.TYPE(bytes, position)    -> value, next position
///     pb.encodeTag(number, wireType)     -> bytes
///     pb.decodeTag(bytes, position)      -> field number, wire type, next position
///     pb.skip(bytes, position, wireType) -> next position
///     pb.wireType.TYPE                   -> the wire type that carries TYPE
///
/// TYPE is a scalar type of the schema language (int32, sint64, fixed32, double, string ...) or "enum". Positions count
/// from 1. Integers are exact up to 2^53, as Lua's numbers are. A value that its type cannot hold, and input that is
/// truncated or overlong, raise a Lua error.
extern "C" [[gnu::visibility("default")]] int luaopen_pb(lua_State* state);
