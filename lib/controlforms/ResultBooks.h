#pragma once
// What the results lists of the control-point programs do with the site's books before
// they show one: finished books are marked read-only, so that the viewer cannot change
// what a surveyor signs, and a listing is written afresh from its data each time it is
// asked for. Faults of the marking are ignored: the book is shown all the same.
#include <functional>
#include <string>
#include <vector>

namespace zv::controlforms::ResultBooks {

// Sets or clears the read-only mark of the site file `name` where it exists.
void setReadOnly(const std::string& name, bool readOnly);
// Marks each of the site's `books` that exists read-only.
void markReadOnly(const std::vector<std::string>& books);

// Whether a listing whose writer failed is marked read-only all the same.
enum class FailedListing { StaysWritable, MarkedReadOnly };

// Makes `listing` writable, runs `writer` (AbortFlag 0 before it; a RuntimeError it
// throws gets the common error box and AbortFlag 1), marks the listing read-only and
// opens it in the viewer. After a failure nothing is opened. Returns whether it opened.
bool showFreshListing(const std::string& listing, const std::function<void()>& writer,
                      FailedListing failed = FailedListing::StaysWritable);

}  // namespace zv::controlforms::ResultBooks
