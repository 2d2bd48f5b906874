# Set-up, build, run and test on a Debian machine.
#   make run   — installs what is missing, builds, starts the app
#   make test  — installs what is missing, builds with warnings as errors, runs every test,
#                then runs the closing and connection tests again under the sanitizers

BUILD   ?= build
# The sanitizer build: the app and the tests that close it, with AddressSanitizer
# and UndefinedBehaviorSanitizer, in a folder of its own; with them, the advert service's
# work that would reach it after it is gone; and every game's damaged saves read back.
ASAN_BUILD ?= build-asan
ASAN_TARGETS := ztgames test_app test_connection test_platform_net test_platform_loop test_extension selfplay
ASAN_TESTS := ^((App|AppClose|ConnectionTest|CallTextAtExit|SocketTest|SocketWithoutLoop|SignalWatchTest|SelfPlayDamage)\.|AdvertObjectsTest\.(ABannerViewThatArrivesAfter|TheRepeatingBannerCheck))
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?=
SUDO    := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
APP_ARGS ?=

PACKAGES := build-essential cmake ninja-build ccache pkg-config clang \
	libsdl2-dev libcairo2-dev libpango1.0-dev libfontconfig-dev fonts-open-sans \
	libcurl4-openssl-dev libsqlite3-dev libssl-dev nlohmann-json3-dev \
	libmpg123-dev libjpeg62-turbo-dev libpng-dev libicu-dev libsecret-1-dev \
	libcpp-httplib-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth \
	xdg-utils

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
	@[ -f $(ASAN_BUILD)/build.ninja ] || cmake -S . -B $(ASAN_BUILD) -G Ninja -DZT_SANITIZE=ON -DZT_BENCH=OFF > /dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target $(ASAN_TARGETS)
	cd $(ASAN_BUILD) && UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/app/lsan.supp \
		ctest -j $(JOBS) --output-on-failure --timeout 600 -R '$(ASAN_TESTS)'

bench: build
	@for b in $$(find $(BUILD)/bench -type f -perm -u+x -name 'bench_*' | sort); do echo "== $$b"; $$b; done

format:
	find platform src app tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
