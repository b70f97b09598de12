"""Pictures: kits, crests, avatars, balls, menu pictures, icons, shirt numbers, effects, interface, fonts."""
