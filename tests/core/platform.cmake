# platform layer tests
