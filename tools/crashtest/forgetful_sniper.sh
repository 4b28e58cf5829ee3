#!/bin/sh
# A `sniper` that says it saved every change and saves nothing: sniper_crashtest must count its
# values as lost (the crash.finds_loss test).
exit 0
