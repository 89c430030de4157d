#!/usr/bin/python3
"""Orca, started from its library rather than by its command, which makes way for itself: the
command refuses to start beside another Orca of the same user, and with --replace kills it, so a
test would either fail or silence the screen reader of the developer who runs it. Orca writes
its debug log, where every phrase it speaks is a "SPEECH OUTPUT" line, a line at a time.
   orca_listener.py LOG
"""
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", encoding="utf-8", buffering=1)

from orca import orca  # noqa: E402  (after the log is set, as Orca's command does)

manager = orca.getSettingsManager()
manager.activate()
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
