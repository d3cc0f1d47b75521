#pragma once
// The faults the program shows the player in its error box. They stand in
// for the run-time checks (range, overflow, floating point) that C++ lacks;
// each carries the message the player reads.
#include <exception>
#include <string>

namespace base {

class EFault : public std::exception {
public:
    // The message in UTF-8, without the closing full stop the error box adds.
    const char* what() const noexcept override { return message_; }
    std::string message() const { return message_; }

protected:
    explicit EFault(const char* message) : message_(message) {}

private:
    const char* message_;
};

class ERangeError : public EFault {
public:
    ERangeError() : EFault("範囲チェックエラー") {}
};

class EIntOverflow : public EFault {
public:
    EIntOverflow() : EFault("整数のオーバーフロー") {}
};

class EInvalidOp : public EFault {
public:
    EInvalidOp() : EFault("不正な浮動小数点数演算命令") {}
};

class EZeroDivide : public EFault {
public:
    EZeroDivide() : EFault("0 による浮動小数点数除算") {}
};

class EOverflow : public EFault {
public:
    EOverflow() : EFault("浮動小数点数のオーバーフロー") {}
};

} // namespace base
