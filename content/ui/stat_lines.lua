-- The lines of the stats screen, in the order in which they are shown.

return bundle {
  attributes = TextAsset { text = [[
<Attributes>
  <Attribute type="Strength" name="Strength" tooltip="Harder weapon blows"/>
  <Attribute type="Magic" name="Magic" tooltip="Stronger spells"/>
  <Attribute type="Dexterity" name="Dexterity" tooltip="More and deeper critical hits"/>
  <Attribute type="Defence" name="Defence" tooltip="Less damage taken"/>
  <Attribute type="Vitality" name="Vitality" tooltip="More health and energy"/>
  <Attribute type="Recovery" name="Recovery" tooltip="Faster healing and energy"/>
</Attributes>]] },

  stats = TextAsset { text = [[
<Stats>
  <Stat type="MaxHealth" name="Health" value="{0}" tooltip="A class falls when it runs out"/>
  <Stat type="MaxEnergy" name="Energy" value="{0}" tooltip="Spent on skills"/>
  <Stat type="PhysicalDamage" name="Physical Damage" value="{0}-{1}" tooltip="Of a blade, an arrow or a bullet"/>
  <Stat type="MagicalDamage" name="Magical Damage" value="{0}-{1}" tooltip="Of a staff or a spell book"/>
  <Stat type="AttackPower" name="Attack Power" value="{0}" tooltip="Adds {0}% to physical damage"/>
  <Stat type="SpellPower" name="Spell Power" value="{0}" tooltip="Adds {0}% to magical and elemental damage"/>
  <Stat type="Armor" name="Armor" value="{0}" tooltip="Stops {0}% of physical damage"/>
  <Stat type="MagicResistance" name="Magic Resistance" value="{0}" tooltip="Stops {0}% of magical damage"/>
  <Stat type="CriticalChance" name="Critical Chance" value="{0}%" tooltip="How often a hit is critical"/>
  <Stat type="CriticalDamage" name="Critical Damage" value="{0}%" tooltip="What a critical hit deals"/>
  <Stat type="AttackSpeed" name="Attack Speed" value="{0}" tooltip="Quickens your blows"/>
  <Stat type="BlockReduction" name="Block" value="{0}%" tooltip="Of a blocked hit is stopped"/>
  <Stat type="HealthRegenRate" name="Health Regeneration" value="{0}" tooltip="How fast wounds close"/>
  <Stat type="EnergyRegenRate" name="Energy Regeneration" value="{0}" tooltip="How fast energy returns"/>
  <Stat type="LifeOnHit" name="Life on Hit" value="{0}" tooltip="Health gained with every hit"/>
  <Stat type="StaggerChance" name="Stagger Chance" value="{0}%" tooltip="How often a hit makes the enemy reel"/>
  <Stat type="FireDamage" name="Fire Damage" value="{0}" tooltip="Added to every hit"/>
  <Stat type="IceDamage" name="Ice Damage" value="{0}" tooltip="Added to every hit"/>
  <Stat type="EarthDamage" name="Earth Damage" value="{0}" tooltip="Added to every hit"/>
  <Stat type="LightningDamage" name="Lightning Damage" value="{0}" tooltip="Added to every hit"/>
  <Stat type="FireResistance" name="Fire Resistance" value="{0}%" tooltip="Against flames and burning"/>
  <Stat type="IceResistance" name="Ice Resistance" value="{0}%" tooltip="Against frost and freezing"/>
  <Stat type="EarthResistance" name="Earth Resistance" value="{0}%" tooltip="Against stone and shattering"/>
  <Stat type="LightningResistance" name="Lightning Resistance" value="{0}%" tooltip="Against bolts and shocks"/>
  <Stat type="PoisonResistance" name="Poison Resistance" value="{0}%" tooltip="Against venom"/>
  <Stat type="StunResistance" name="Stun Resistance" value="{0}%" tooltip="Against being stunned"/>
  <Stat type="StaggerResistance" name="Stagger Resistance" value="{0}%" tooltip="Against reeling from a hit"/>
</Stats>]] },
}
