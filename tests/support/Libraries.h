#pragma once
// The tests speak of every library's types without their namespaces. A name two
// libraries both declare stays ambiguous, and a test then names its library.
namespace core {}
namespace sys {}
namespace archives {}
namespace trade {}
namespace warehouse {}
namespace finance {}
namespace services {}
namespace reports {}
namespace tools {}
using namespace core;
using namespace sys;
using namespace archives;
using namespace trade;
using namespace warehouse;
using namespace finance;
using namespace services;
using namespace reports;
using namespace tools;
