# The quarter buttons pressed out of order, as nothing stops a user from doing: a button that reads
# cells an earlier button has not written writes the lines before the first such cell and stops
# there with a notice naming the empty cell and the button to press first; the fourth quarter reads no earlier quarter and succeeds first. Lines 1, 21,
# 22, 23, 31, 32, 38, 42 and 43 are shown after each press.
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command6
click Form29.Command3
echo -- April to June, both buttons, before January to March: nothing is written
click Form34.Command3
show messages
click Form34.Command4
show messages
show Form34.MSFlexGrid1(1)
show Form34.MSFlexGrid1(21)
echo -- January to March, lines 1 to 22
click Form34.Command1
show messages
echo -- April to June, lines 21 to 43: lines 21 and 22, then line 23 has no January to March
click Form34.Command4
show messages
show Form34.MSFlexGrid1(21)
show Form34.MSFlexGrid1(22)
show Form34.MSFlexGrid1(23)
echo -- January to March, lines 23 to 43
click Form34.Command2
show messages
echo -- April to June, lines 21 to 43 again: lines 21 to 31, then lines 8 to 20 have no April to June
click Form34.Command4
show messages
show Form34.MSFlexGrid1(23)
show Form34.MSFlexGrid1(31)
show Form34.MSFlexGrid1(32)
echo -- April to June in order
click Form34.Command3
click Form34.Command4
show messages
show Form34.MSFlexGrid1(1)
show Form34.MSFlexGrid1(23)
show Form34.MSFlexGrid1(43)
echo -- October to December, third button first: lines 38 to 42, then line 43 has no line 37
click Form34.Command5
click Form35.Command7
show messages
show Form35.MSFlexGrid1(38)
show Form35.MSFlexGrid1(42)
show Form35.MSFlexGrid1(43)
echo -- second button: lines 19 to 31, then lines 8 to 18 have no October to December
click Form35.Command4
show messages
show Form35.MSFlexGrid1(31)
show Form35.MSFlexGrid1(32)
echo -- the fourth quarter in order, then July to September with its second button first
click Form35.Command3
click Form35.Command4
click Form35.Command7
show messages
click Form35.Command2
show messages
show Form35.MSFlexGrid1(21)
show Form35.MSFlexGrid1(31)
show Form35.MSFlexGrid1(32)
click Form35.Command1
click Form35.Command2
show messages
show Form35.MSFlexGrid1(1)
show Form35.MSFlexGrid1(38)
show Form35.MSFlexGrid1(43)
echo -- both grids emptied; on a fresh first half the January to March lines 23 to 43 first
click Form35.Command5
click Form19.Command6
click Form29.Command3
click Form34.Command2
show messages
show Form34.MSFlexGrid1(23)
show Form34.MSFlexGrid1(31)
show Form34.MSFlexGrid1(32)
echo -- July to September without a first half: nothing; October to December needs none
click Form34.Command5
click Form35.Command1
show messages
show Form35.MSFlexGrid1(1)
click Form35.Command3
show messages
show Form35.MSFlexGrid1(1)
