"""Turns the sources under art/ into the files under assets/."""
