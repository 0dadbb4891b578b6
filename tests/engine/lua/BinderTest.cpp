/*
 * Binds a small set of C++ functions and classes to Lua and runs snippets against them. `run`
 * gives the results as text joined by commas, `errorOf` the error message. Conversions and
 * refusals are tables of snippet and expected text; the other tests are about who owns an object.
 * They watch `liveObjects`, and they hold objects on the native side through `deck` and `board`,
 * so that either side can let go first.
 */
#include <gmock/gmock.h>

#include <array>
#include <lua.hpp>

#include "engine/base/Geometry.h"
#include "engine/lua/Module.h"
#include "support/LuaSession.h"

namespace {

using namespace engine;
using namespace engine::lua;
using namespace std::string_literals;
using testing::HasSubstr;

int liveObjects = 0;

// Can't be copied, so the constructor and destructor account for every object. The virtual
// destructor also makes `Card` polymorphic, which the `dynamic_cast` in `Hero.from` needs.
struct Counted {
    Counted() { ++liveObjects; }
    Counted(const Counted&) = delete;
    virtual ~Counted() { --liveObjects; }
};

struct Tagged {
    int tag = 7;
};

struct Card : Counted, Trackable {
    struct Face {
        int pips = 3;
    };

    unsigned getCost() const { return cost; }
    /// Calls back into the script, then uses the card.
    std::string play(LuaHandler handler) {
        handler.call({});
        return name;
    }

    std::string name = "a name that is too long to be stored in place";
    unsigned cost = 1;
    Point place;
    std::array<int, 3> stats{10, 20, 30};
    std::string lines[2];
};

// The two bases lie at different addresses, so a conversion to at least one of them has to move
// the pointer.
struct Hero : Tagged, Card {};

struct Piece : Counted, Object {
    int size() const { return 5; }
};

struct King : Piece {};

enum class Suit { Hearts, Spades };

// Native code is the only owner of this card; scripts just borrow it. `board` is a counted
// reference and can share a piece with Lua.
std::unique_ptr<Card> deck;
Ref<Piece> board;

// Parameter types decide what a script gets back. A `const std::string&` that was passed in is
// returned after the result, and so are non-const references; values are not. `noEcho` and `echo`
// overrule this. `defaults` fills the last parameters, and `orNil` lets a pointer be nil.
void bindConversions(Module& module) {
    module.function("int", [](int value) { return value; })
        .function("unsigned", [](unsigned value) { return value; })
        .function("byte", [](uint8_t value) { return value; })
        .function("long", [](int64_t value) { return value; })
        .function("suit", [](Suit value) { return value; })
        .function("float", [](float value) { return value; })
        .function("bool", [](bool value) { return value; })
        .function("text", [](std::string value) { return value; })
        .function("cText", [](const char* value) { return *value ? value : nullptr; })
        .function("bytes", [](Bytes data, int length) { return data.first(length); })
        .function("maybe",
                  [](bool given) {
                      return given ? std::optional(Point{1, 2}) : std::nullopt;
                  })
        .function("echoed", [](const std::string& value) { return value.size(); })
        .function(
            "quiet", [](const std::string& value) { return value.size(); }, defaults("abc") | noEcho)
        .function(
            "forced", [](std::string_view) {}, echo)
        .function("output", [](std::string& text, int& count) { text += std::to_string(count++); })
        .function(
            "optional", [](int a, bool b, const std::string& c) { return c + (b ? "+" : "-") + std::to_string(a); },
            defaults(true, "x"))
        .function("pick", [](std::string) { return "text"; })
        .function("pick", [](bool) { return "boolean"; })
        .function("pick", [](int) { return "number"; })
        .function("x", [](const Point& point) { return point.x; })
        .function("nameOf", [](Card* card) { return card->name.substr(0, 6); })
        .function(
            "isNull", [](Card* card) { return card == nullptr; }, orNil)
        .function("fail", [](LuaHandler, Given<Piece>) { throw std::runtime_error("no luck"); })
        .function("failOddly", [] { throw 1; });
}

// Each call in a chain applies to the type opened last, so the `constructor` after `nested`
// belongs to `Face`. Functions inside a class expect the class as their first argument, hence
// `Card:top()` with a colon. `Token` is another name for `Piece` with a check of its own: a plain
// `Piece` is not accepted for it.
int openTestApi(lua_State* state) {
    Module module(state);
    bindConversions(module);
    module.type<Card>("Card")
        .constructor<>()
        .destructor()
        .constant("SPADES", Suit::Spades)
        .function("top", [] { return deck.get(); })
        .method("getCost", &Card::getCost)
        .method("play", &Card::play)
        .variable("name", &Card::name)
        .variable("cost", &Card::cost)
        .variable("place", &Card::place)
        .array("stats", &Card::stats)
        .array("lines", &Card::lines)
        .nested<Card::Face>("Face", "Card::Face")
        .constructor<>()
        .variable("pips", &Card::Face::pips);
    module.type<Tagged>("Tagged").variable("tag", &Tagged::tag);
    module.type<Hero, Card>("Hero")
        .constructor<>()
        .function("from", [](Card& card) { return dynamic_cast<Hero*>(&card); })
        .baseCast<Tagged>("__Tagged__");
    module.type<Piece, Object>("Piece")
        .constructor<>()
        .destructor()
        .function("onBoard", [] { return board.get(); })
        .function(
            "place", [](Piece* piece) { board = piece; }, orNil)
        .function("give", [](Given<Piece> piece) { board = piece.object; })
        .method("size", &Piece::size);
    module.type<King, Piece>("King");
    module.alias<Piece>("Token").function("token", [](Alias<Piece> piece) { return piece.object->size(); });
    return 0;
}

struct Binder : testing::Test {
    // Runs before `lua` is destroyed, so the native objects go while the Lua state still exists.
    ~Binder() override {
        deck = nullptr;
        board = nullptr;
    }

    LuaSession lua{openTestApi};
};

using Cases = std::initializer_list<std::pair<const char*, std::string>>;

// Positions count the object or class before the colon, so the first real argument of a method or
// constructor is number 2.
std::string checkError(const std::string& function, int position, const std::string& given, const std::string& wanted) {
    return "error in function '" + function + "'.\n     argument #" + std::to_string(position) + " is '" + given +
           "'; '" + wanted + "' expected.\n";
}

// Lua numbers are doubles. `int`, `unsigned` and `long` cut off the fraction and stop at their
// limits, NaN becomes 0, and `byte` wraps: 257 gives 1. The largest `long` rounds up to 2^63 on
// its way back, which is why it equals that.
TEST_F(Binder, ConvertsArgumentsAndResults) {
    // Text ends at the first zero byte, except for `Bytes`. A default stands in only for a missing
    // argument: `optional(1, nil, 'y')` gets false, not true, and a defaulted text is not echoed.
    // The overloads of `pick` are tried from the last to the first, as `pick(1)` would otherwise
    // stop at the string version.
    const Cases cases = {
        {"int(3.9), int(-3.9), int('12')", "3, -3, 12"},
        {"int(1e300), int(-1/0), int(0/0)", "2147483647, -2147483648, 0"},
        {"unsigned(-1), unsigned(4e9), unsigned(1e300)", "0, 4000000000, 4294967295"},
        {"byte(257), byte(-1), long(2^53) == 2^53, long(1/0) == 2^63", "1, 255, true, true"},
        {"suit(1.7), Card.SPADES", "1, 1"},
        {"float(0.1) == 0.1, float(0.5)", "false, 0.5"},
        {"bool(nil), bool(false), bool(true)", "false, false, true"},
        {"text('a\\0b'), text(12), text(nil)", "a, 12, "},
        {"cText('a\\0b'), cText(nil)", "a, nil"},
        {"bytes('a\\0bc', 3), bytes(nil, 0)", "a\0b, "s},
        {"maybe(true).y, maybe(false)", "2, nil"},
        {"x(Point(4, 5)), nameOf(Hero()), isNull(nil), isNull(Card())", "4, a name, true, false"},
        {"echoed('ab\\0c')", "2, ab"},
        {"echoed(nil)", "0, "},
        {"quiet('a'), quiet()", "1, 3"},
        {"forced('a')", "a"},
        {"output('n', 4)", "n4, 5"},
        {"optional(1)", "x+1"},
        {"optional(1, nil, 'y')", "y-1, y"},
        {"pick(1), pick('2'), pick(nil), pick('a')", "number, number, boolean, text"},
        {"tolua.type(Card.Face()), Card.Face().pips, Hero().__Tagged__.tag", "Card::Face, 3, 7"},
    };
    for (const auto& [code, expected] : cases) EXPECT_EQ(lua.run(code), expected) << code;
}

TEST_F(Binder, RefusesWhatDoesNotFit) {
    // A missing argument is not the same as nil: `bool()` is refused although `bool(nil)` works.
    // With overloads, the error is that of the one registered first, since it is tried last. A nil
    // `self` passes the type check and is caught afterwards, with another message. Arrays count
    // from 0, as in C++, so index 3 is already outside `stats`.
    const Cases cases = {
        {"int(nil)", checkError("int", 1, "nil", "number")},
        {"int(1, 2)", checkError("int", 2, "number", "[no object]")},
        {"bool()", checkError("bool", 1, "[no object]", "boolean")},
        {"optional(1, 2)", checkError("optional", 2, "number", "boolean")},
        {"pick({})", checkError("pick", 1, "table", "string")},
        {"x(nil)", checkError("x", 1, "nil", "const Point")},
        {"nameOf(nil)", checkError("nameOf", 1, "nil", "Card")},
        {"nameOf(Point())", checkError("nameOf", 1, "Point", "Card")},
        {"nameOf(newproxy())", checkError("nameOf", 1, "userdata", "Card")},
        {"token(Piece())", checkError("token", 1, "Piece", "Token")},
        {"Card():play(nil)", checkError("play", 2, "nil", "function")},
        {"Card.top()", checkError("top", 1, "[no object]", "Card")},
        {"Card(1)", checkError("new", 2, "number", "[no object]")},
        {"Card.getCost()", checkError("getCost", 1, "[no object]", "const Card")},
        {"Card.getCost(nil)", "invalid 'self' in function 'getCost'"},
        {"Card['.get'].name(Point())", "invalid 'self' in accessing variable 'name'"},
        {"Card().cost = 'a'", "invalid type in variable assignment.\n     value is 'string'; 'number' expected.\n"},
        {"Card().place = nil", "invalid type in variable assignment.\n     value is 'nil'; 'Point' expected.\n"},
        {"Card().stats.a", "invalid type in array indexing.\n     value is 'string'; 'number' expected.\n"},
        {"Card().stats[0] = {}", "invalid type in variable assignment.\n     value is 'table'; 'number' expected.\n"},
        {"Card().stats[3]", "array indexing out of range."},
        {"Card().stats[-1] = 1", "array indexing out of range."},
        {"bytes('abc', 4)", "error in function 'bytes': length outside the string"},
        {"bytes('abc', -1)", "error in function 'bytes': length outside the string"},
        {"failOddly()", "error in function 'failOddly': unknown exception"},
    };
    for (const auto& [code, expected] : cases) EXPECT_EQ(lua.errorOf(code), expected) << code;
}

TEST_F(Binder, ReadsAndWritesVariablesAlsoThroughADerivedClass) {
    for (const char* type : {"Card", "Hero"}) {
        // The raw string begins with `()`, which completes the constructor call, for example `card
        // = Hero()`.
        lua.run("card = "s + type + R"(()
            card.cost = -1; card.name = 'ace'; card.place = Point(3, 4); card.note = 'mine'
            card.stats[2] = 9.9; card.lines[1] = 'hello')");
        // Assignments convert as arguments do, so a cost of -1 becomes 0. `note` is no member of
        // the class; it stays with the object, and an unknown name reads as nil.
        EXPECT_EQ(lua.run("card:getCost(), card.name, card.place.y, card.note, card.other"), "0, ace, 4, mine, nil");
        EXPECT_EQ(lua.run("card.stats[0], card.stats[2], card.lines[1]"), "10, 9, hello");
    }
}

TEST_F(Binder, ScriptsMayAddMethodsToAClassAndOverrideThemOnAnObject) {
    board = makeRef<King>();
    lua.run(R"(function King:double() return self:size() * 2 end
               function Card:isFree() return self:getCost() == 0 end
               card = Card(); function card:getCost() return 0 end)");
    // `onBoard` returns a `Piece`, so the cast is what makes `King.double` available. `isFree`
    // finds the `getCost` put on `card` before the one of the class.
    EXPECT_EQ(lua.run("tolua.cast(Piece:onBoard(), 'King'):double(), Hero():isFree(), card:isFree()"),
              "10, false, true");
}

TEST_F(Binder, CollectsLocalObjectsAndKeepsNewOnesUntilDeleted) {
    // `Card()` and `new_local` make objects that the collector may free. Those from `new` stay
    // until they are deleted, even though only a weak table refers to them.
    lua.run("Card(); Card:new_local(); Piece(); weak = setmetatable({ Card:new(), Piece:new() }, { __mode = 'v' })");
    lua.collectGarbage();
    EXPECT_EQ(liveObjects, 2);

    // `stats` is taken before the deletion, to show that a handle to a part of the card ends with
    // it.
    lua.run("card, piece = unpack(weak); stats = card.stats; card:delete(); piece:delete()");
    EXPECT_EQ(liveObjects, 0);
    EXPECT_EQ(lua.errorOf("card:delete()"), "invalid 'self' in function 'delete'");
    EXPECT_EQ(lua.errorOf("piece:size()"), "invalid 'self' in function 'size'");
    EXPECT_EQ(lua.errorOf("card.name = 'a'"), "invalid 'self' in accessing variable 'name'");
    EXPECT_EQ(lua.errorOf("stats[0]"), "invalid 'self' in accessing variable 'stats'");
    EXPECT_EQ(lua.errorOf("isNull(card)"), "argument #1 of 'isNull' no longer exists");
}

TEST_F(Binder, NeverFreesWhatNativeCodeHolds) {
    deck = std::make_unique<Card>();
    // Lua doesn't own the card, so neither `delete` nor `__gc` may free it. The piece is Lua's
    // own, but `board` shares it and keeps it through the collection.
    lua.run("Card:top():delete(); Card.__gc(Card:top()); Piece:place(Piece())");
    lua.collectGarbage();
    EXPECT_EQ(liveObjects, 2);

    // In the first case `delete` gives up Lua's share, in the second `give` hands it over. Both
    // leave `board` as the only holder: the piece works until `board` is cleared, and then its
    // handle is dead.
    for (const char* code : {"Piece:place(piece); piece:delete()", "Piece:give(piece)"}) {
        lua.run("piece = Piece:new(); "s + code);
        EXPECT_EQ(lua.run("piece:size()"), "5");
        board = nullptr;
        EXPECT_EQ(lua.errorOf("piece:size()"), "invalid 'self' in function 'size'") << code;
    }
}

TEST_F(Binder, ABorrowedObjectHasOneBoxForAsLongAsItLives) {
    deck = std::make_unique<Hero>();
    // The note hangs on the card's box, and the weak table shows whether it is still there.
    // Nothing in Lua refers to the box, so a box made anew after the collection would have lost
    // the note.
    lua.run("Card:top().note = newproxy(true); weak = setmetatable({ [Card:top().note] = true }, { __mode = 'k' })");
    lua.collectGarbage();
    EXPECT_EQ(lua.run("tolua.type(Card:top()), weak[Card:top().note]"), "Card, true");
    // Learning that the card is a `Hero` must change the type of the existing box and not make a
    // second one.
    EXPECT_EQ(lua.run("rawequal(Card:top(), Hero:from(Card:top())), tolua.type(Card:top())"), "true, Hero");

    lua.run("tagged = Card:top().__Tagged__");
    deck = nullptr;
    // `Tagged` isn't trackable by itself, so the handle to this base has to end along with the
    // whole `Hero`.
    EXPECT_EQ(lua.errorOf("tagged.tag"), "invalid 'self' in accessing variable 'tag'");
    lua.collectGarbage();
    // Once the card is gone, its box and the note must be free to go too.
    EXPECT_EQ(lua.run("(next(weak))"), "nil");
}

TEST_F(Binder, CastsAreChecked) {
    board = makeRef<King>();
    EXPECT_EQ(lua.run("tolua.type(tolua.cast(Piece:onBoard(), 'King')), token(tolua.cast(Piece:onBoard(), 'Token'))"),
              "King, 5");
    // Three ways to get nil: an object that isn't of the derived class, a class that isn't
    // related, and a name that isn't registered.
    EXPECT_EQ(lua.run("tolua.cast(Piece(), 'King'), tolua.cast(Card(), 'Piece'), tolua.cast(Piece(), 'Nothing')"),
              "nil, nil, nil");
}

TEST_F(Binder, AnObjectOutlivesTheCallDuringWhichItIsDeleted) {
    EXPECT_THAT(lua.run("card = Card:new(); return card:play(function() card:delete() end)"), HasSubstr("a name"));
    // Checked without a collection: the delayed deletion has to happen as soon as the call is
    // over.
    EXPECT_EQ(liveObjects, 0);
}

TEST_F(Binder, AnExceptionBecomesALuaErrorAndLeaksNothing) {
    lua.run("weak = setmetatable({}, { __mode = 'k' }); handler = function() end; weak[handler] = true");
    // `Given` has already taken the piece over when the function throws, so it must be released on
    // the way out.
    EXPECT_EQ(lua.errorOf("fail(handler, Piece:new())"), "error in function 'fail': no luck");
    EXPECT_EQ(liveObjects, 0);
    lua.run("handler = nil");
    lua.collectGarbage();
    // The handler can only be collected if the failed call has also dropped its reference to it.
    EXPECT_EQ(lua.run("(next(weak))"), "nil");
}

}  // namespace
