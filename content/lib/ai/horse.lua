-- The agent of a horse, for a child of its root. Its clips carry the horse forward, and the motor only steers.
return AIRig {
  tree = "trees/horse",
  motor = RuntimeAvatarMotor { speed = 5, rotationSpeed = 220, maxHeightOffset = 2, overrideRootRotation = true },
}
