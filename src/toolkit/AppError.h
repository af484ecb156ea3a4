// An error the toolkit reports to the user: the handler in which it arose ends, the program goes on.
#pragma once

#include <exception>
#include <string>

class AppError : public std::exception {
public:
    explicit AppError(std::u16string message) : message_(std::move(message)) {}
    const std::u16string& Message() const { return message_; }
    const char* what() const noexcept override { return "Elvarn error"; }

private:
    std::u16string message_;
};
