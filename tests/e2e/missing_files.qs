# With an empty data folder both editions start on their default charts and say nothing.
click Form1.Option2
click Form1.Command1
click Form18.Command1
show messages
expect Form4.Text1 
expect form2.Label12 
show Form6.MSFlexGrid1(1,1)
show Form7.MSFlexGrid1(1,1)
click Form13.Command7
echo not reached: the program has ended
