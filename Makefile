# The two commands of the README, `make run` and `make test`; `make stop` stops the server
# `make run` leaves running; `make server` and `make stop-server` the shared data server.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build odr test run stop server stop-server clean

all: build

deps:
	@scripts/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# every executable again, linked with link-time optimisation: a type name with two different
# bodies in two translation units fails this build (see the top CMakeLists.txt)
ODR ?= $(BUILD)/odr
$(ODR)/CMakeCache.txt:
	cmake -S . -B $(ODR) -DCMAKE_BUILD_TYPE=Release -DKORVANE_ODR_CHECK=ON

odr: deps $(ODR)/CMakeCache.txt
	cmake --build $(ODR) -j $(JOBS) --target Korvane Bexwell Farlink Hostmate

test: build odr
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 600 $(if $(TESTS),-R '$(TESTS)')

# the build's output goes to a log; the person starting the program sees a few lines
run: deps
	@scripts/quiet-build.sh $(BUILD)/build.log $(MAKE) --no-print-directory BUILD=$(BUILD) JOBS=$(JOBS) build
	@scripts/run-local.sh $(BUILD)

# the server `make run` leaves running for the next start; stopped unless a program still uses it
stop:
	@scripts/stop-local.sh

# the data server several workstations share: see docs/GUIDE.md
# (make server SERVER_ARGS='--name shopserver --lan 192.168.1.0/24')
server: deps
	@scripts/setup-server.sh $(SERVER_ARGS)

# stops it (SERVER_ARGS='--dir FOLDER' when it was set up in a folder of its own)
stop-server:
	@scripts/setup-server.sh --stop $(SERVER_ARGS)

clean:
	rm -rf $(BUILD)
