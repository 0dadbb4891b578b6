/*
 * Takes typed cells off the front of the rest of a line. Each read skips blanks, consumes what it
 * can and stores the result only on success. The failed flag stays set, since seekCell refuses to
 * go on once it is.
 */
#include "tables/Cells.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

namespace {

constexpr auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };

}  // namespace

bool Cells::seekCell() {
    mRest.remove_prefix(std::find_if_not(mRest.begin(), mRest.end(), isBlank) - mRest.begin());
    mFailed = mFailed || mRest.empty();
    return !mFailed;
}

template <class Number>
bool Cells::readNumber(Number& number) {
    if (!seekCell()) return false;
    // A stream accepts a leading plus, but from_chars does not.
    if (mRest.front() == '+') mRest.remove_prefix(1);
    const auto [end, error] = std::from_chars(mRest.data(), mRest.data() + mRest.size(), number);
    // Only the digits are consumed: of "12ab" the number takes 12, and "ab" is left for the next
    // read.
    mRest.remove_prefix(end - mRest.data());
    return error == std::errc();
}

template <class Integer>
Cells& Cells::readInteger(Integer& field, long long lowest) {
    long long number = 0;
    mFailed = !readNumber(number) || number < lowest || number > std::numeric_limits<Integer>::max();
    if (!mFailed) field = static_cast<Integer>(number);
    return *this;
}

template <class Real>
Cells& Cells::readReal(Real& field) {
    Real number = 0;
    // from_chars also accepts "inf" and "nan", which are refused here.
    mFailed = !readNumber(number) || !std::isfinite(number);
    if (!mFailed) field = number;
    return *this;
}

Cells& Cells::operator>>(std::string& field) {
    if (!seekCell()) return *this;
    field = mRest.substr(0, std::find_if(mRest.begin(), mRest.end(), isBlank) - mRest.begin());
    mRest.remove_prefix(field.size());
    return *this;
}

// The negative limit lets the cast wrap as a stream does: -1 becomes 4294967295.
Cells& Cells::operator>>(unsigned& field) { return readInteger(field, -static_cast<long long>(UINT_MAX)); }

Cells& Cells::operator>>(int& field) { return readInteger(field, INT_MIN); }

Cells& Cells::operator>>(bool& field) { return readInteger(field, 0); }

Cells& Cells::operator>>(float& field) { return readReal(field); }

Cells& Cells::operator>>(double& field) { return readReal(field); }
