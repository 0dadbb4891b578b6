#pragma once

#include <array>
#include <string>
#include <string_view>

/// The cells of one table line, separated by white space and read from left to right.
///
/// Numbers are read as a stream reads them: the leading digits count, and -1 in an unsigned column is the largest
/// value. The first cell that is missing or not of its column's type ends the line: that field and all later ones
/// keep the value they had.
class Cells {
public:
    explicit Cells(std::string_view line) : mRest(line) {}

    Cells& operator>>(std::string& field);
    Cells& operator>>(unsigned& field);
    Cells& operator>>(int& field);
    Cells& operator>>(float& field);
    Cells& operator>>(double& field);
    /// Reads "0" or "1".
    Cells& operator>>(bool& field);

    /// Reads one cell for each element.
    template <class Field, size_t Count>
    Cells& operator>>(std::array<Field, Count>& fields) {
        for (Field& field : fields) *this >> field;
        return *this;
    }

    /// False once a read has failed.
    explicit operator bool() const { return !mFailed; }

private:
    /// Moves to the start of the next cell; false when there is none to read.
    bool seekCell();

    template <class Number>
    bool readNumber(Number& number);

    template <class Integer>
    Cells& readInteger(Integer& field, long long lowest);

    template <class Real>
    Cells& readReal(Real& field);

    std::string_view mRest;
    bool mFailed = false;
};
