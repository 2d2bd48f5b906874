# Set-up, build, run and test on a Debian machine.
#   make run   — installs what is missing, builds, starts the app
#   make test  — installs what is missing, builds with warnings as errors, runs every test

BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?=
SUDO    := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
APP_ARGS ?=

PACKAGES := build-essential cmake ninja-build ccache pkg-config clang \
	libsdl2-dev libcairo2-dev libpango1.0-dev libfontconfig-dev fonts-open-sans \
	libcurl4-openssl-dev libsqlite3-dev libssl-dev nlohmann-json3-dev \
	libmpg123-dev libjpeg62-turbo-dev libpng-dev libicu-dev libsecret-1-dev \
	libcpp-httplib-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth

.PHONY: deps configure build run test bench clean format

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "Installing:" $$missing; \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi

configure: deps
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/ztgames $(APP_ARGS)

test: CMAKE_FLAGS += -DZT_WERROR=ON
test: configure
	cmake -S . -B $(BUILD) -DZT_WERROR=ON > /dev/null
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest -j $(JOBS) --output-on-failure --timeout 600

bench: build
	@for b in $$(find $(BUILD)/bench -type f -perm -u+x -name 'bench_*' | sort); do echo "== $$b"; $$b; done

format:
	find platform src app tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
