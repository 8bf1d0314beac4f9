/*
 * Every class derives from Exception, which holds a wide message. Each derived class inherits its
 * constructor and adds only a distinct type, so a handler chooses a failure by the type it
 * catches.
 */
#pragma once
// The class library's exception family. It is deliberately not derived from
// std::exception: handlers tell the two families apart.
#include <string>
#include <utility>

class Exception {
public:
    explicit Exception(std::wstring message = {}) : message_(std::move(message)) {}
    // The virtual destructor lets a derived exception be destroyed through an Exception pointer or
    // reference.
    virtual ~Exception() = default;
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;

    const std::wstring& Message() const { return message_; }

private:
    std::wstring message_;
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};

class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

class EIniFileException : public Exception {
public:
    using Exception::Exception;
};

class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

class EClipboardException : public Exception {
public:
    using Exception::Exception;
};

class EFCreateError : public Exception {
public:
    using Exception::Exception;
};
