// Outcome types of core operations: an operation either completes or stops
// with a message that it has already reported.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace qinglan {

// Completed or stopped; a stopped operation has already told the user why.
class Result {
public:
    static Result done() { return Result(true); }
    static Result stopped() { return Result(false); }
    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }

private:
    explicit Result(bool ok) : ok_(ok) {}
    bool ok_;
};

// A value or the message that says why there is none.
template <class T>
class Expected {
public:
    Expected(T value) : state_(std::move(value)) {}
    static Expected failure(std::string message) { return Expected(Failure{std::move(message)}); }

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& operator*() const { return std::get<0>(state_); }
    T& operator*() { return std::get<0>(state_); }
    const T* operator->() const { return &std::get<0>(state_); }
    const std::string& error() const { return std::get<1>(state_).message; }

private:
    struct Failure {
        std::string message;
    };
    explicit Expected(Failure f) : state_(std::move(f)) {}
    std::variant<T, Failure> state_;
};

}  // namespace qinglan
