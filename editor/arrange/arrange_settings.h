#pragma once
// The settings of "Arrange Files": the root, the pattern and the "Unique" counter of the code U.

#include <cstdint>
#include <string>

namespace orvane::arrange {

// "ArrangeRoot" and "Arrangement" (code form), with their defaults when empty.
std::string readArrangeRoot();
std::string readArrangement();
void writeArrangeRoot(const std::string& root);
void writeArrangement(const std::string& codeForm);

// Reads "Unique", adds 1, stores it back and returns it.
std::uint32_t nextUniqueNumber();

}  // namespace orvane::arrange
