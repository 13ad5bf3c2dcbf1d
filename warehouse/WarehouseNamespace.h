#pragma once
// The warehouse library keeps its types in namespace warehouse; the libraries below it are seen from there.
namespace core {}
namespace warehouse {
using namespace ::core;
} // namespace warehouse
